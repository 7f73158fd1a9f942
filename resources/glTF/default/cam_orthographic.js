"name" : "%defName%",
"type" : "%defType%",
"orthographic" : {
 "xmag" : %defXmag%,
 "ymag" : %defYmag%,
 "znear" : %defZnear%,
 "zfar" : %defZfar%
}
