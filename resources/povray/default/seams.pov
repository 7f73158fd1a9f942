// Fake seams: a part shrinks about its centre by the seam width in every
// direction it is wider than twice that width, so that neighbouring parts
// show a thin gap between them.
#macro sfSeamFactor(sfWidth)
 // POV-Ray works out every choice of select: a flat side must not divide by zero.
 select(sfWidth-2*seamSize, 1, 1, (sfWidth-seamSize)/max(sfWidth, 2*seamSize, 1e-6))
#end

#macro sfSeam(sfMin, sfMax)
 #local sfSize=sfMax-sfMin;
 #local sfCentre=(sfMin+sfMax)/2;
 translate -sfCentre
 scale <sfSeamFactor(sfSize.x), sfSeamFactor(sfSize.y), sfSeamFactor(sfSize.z)>
 translate sfCentre
#end
