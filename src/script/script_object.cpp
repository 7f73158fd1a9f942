/*
 * Supplies the do-nothing property defaults: a read of a slot that a class does not override
 * leaves the caller's value untouched, so luaPropGet pushes its initial value, such as 0 or false.
 */
#include "script/script_object.h"

void TScriptObject::stringProp(TWideString&, int, bool, TScriptContext&) {}
void TScriptObject::boolProp(bool&, int, bool, TScriptContext&) {}
void TScriptObject::intProp(int&, int, bool, TScriptContext&) {}
void TScriptObject::doubleProp(double&, int, bool, TScriptContext&) {}
void TScriptObject::matrixProp(TMatrix&, int, bool, TScriptContext&) {}
void TScriptObject::vectorProp(TVec3d&, int, bool, TScriptContext&) {}
TScriptObject* TScriptObject::objectProp(int, TScriptContext&) { return nullptr; }
const void* TScriptObject::getLinked() const { return nullptr; }
const char* TScriptObject::getLinkNeededMsg() const { return nullptr; }
