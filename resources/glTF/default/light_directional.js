"name" : "%defName%",
"type" : "%defType%",
"color" : [%defR%, %defG%, %defB%],
"intensity" : %defIntensity%
