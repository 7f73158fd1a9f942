// The horizontal angle of the camera from the editing view's vertical field
// of view. With doCorFOV the picture keeps the view's height in frame
// whatever its own shape; without it, the view's width.
#macro corFOV(fov)
 #if (doCorFOV)
  degrees(2*atan(tan(radians(fov)/2)*dstAspectRatio))
 #else
  degrees(2*atan(tan(radians(fov)/2)*srcAspectRatio))
 #end
#end
