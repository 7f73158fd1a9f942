// The horizontal angle of the camera from the editing view's horizontal
// field of view. With doCorFOV the picture shows what the program's own
// picture export shows: the view's width in frame whatever the picture's
// shape; without it, the view's height.
#macro corFOV(fov)
 #if (doCorFOV)
  fov
 #else
  degrees(2*atan(tan(radians(fov)/2)/srcAspectRatio*dstAspectRatio))
 #end
#end
