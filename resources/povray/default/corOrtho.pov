// The extent of an orthographic camera. With doCorFOV the picture keeps the
// view's height in frame whatever its own shape; without it, the view's
// width.
#macro corOrthoWidth(orthoWidth, orthoHeight)
 #if (doCorFOV)
  orthoHeight*dstAspectRatio
 #else
  orthoWidth
 #end
#end

#macro corOrthoHeight(orthoWidth, orthoHeight)
 #if (doCorFOV)
  orthoHeight
 #else
  orthoWidth/dstAspectRatio
 #end
#end
