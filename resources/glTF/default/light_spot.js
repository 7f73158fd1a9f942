"name" : "%defName%",
"type" : "%defType%",
"color" : [%defR%, %defG%, %defB%],
"intensity" : %defIntensity%,
"spot" : {
 "innerConeAngle" : %defInnerConeAngle%,
 "outerConeAngle" : %defOuterConeAngle%
}
