"name" : "%defName%",
"type" : "%defType%",
"perspective" : {
 "aspectRatio" : %defAspectRatio%,
 "yfov" : %defYfov%,
 "znear" : %defZnear%,
 "zfar" : %defZfar%
}
