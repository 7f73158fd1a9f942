// Each colour of the ldColor table as <red, green, blue, transmit> in the
// table's order, so that a material looks its colour up once.
#declare ldColorRGBT=array[ldColorCount];
#for (i, 0, ldColorCount-1)
 #declare ldColorRGBT[i]=<ldColor[i][1], ldColor[i][2], ldColor[i][3], 1-ldColor[i][4]>;
#end
