// The extent of an orthographic camera. With doCorFOV the picture shows what
// the program's own picture export shows: the view's width in frame
// whatever the picture's shape; without it, the view's height.
#macro corOrthoWidth(orthoWidth, orthoHeight)
 #if (doCorFOV)
  orthoWidth
 #else
  orthoHeight*dstAspectRatio
 #end
#end

#macro corOrthoHeight(orthoWidth, orthoHeight)
 #if (doCorFOV)
  orthoWidth/dstAspectRatio
 #else
  orthoHeight
 #end
#end
