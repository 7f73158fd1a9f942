#pragma once
// TScriptObject: what a Lua userdata of the vnk library holds. A value object
// owns a copy of its data (a vector, a matrix); a link object points at a
// program object that lives elsewhere (a sub-file, a line, a session) and can
// be unlinked, after which every method that needs the link raises the
// class's link-needed message instead of touching anything.
#include "base/matrix.h"
#include "base/vec3d.h"
#include "base/wide_string.h"

class TScriptContext;

class TScriptObject {
public:
    TScriptObject() = default;
    TScriptObject(const TScriptObject&) = delete;
    TScriptObject& operator=(const TScriptObject&) = delete;

    // Typed properties by index: read (get) or write; the defaults do nothing.
    virtual void stringProp(TWideString& value, int index, bool get, TScriptContext& ctx);
    virtual void boolProp(bool& value, int index, bool get, TScriptContext& ctx);
    virtual void intProp(int& value, int index, bool get, TScriptContext& ctx);
    virtual void doubleProp(double& value, int index, bool get, TScriptContext& ctx);
    virtual void matrixProp(TMatrix& value, int index, bool get, TScriptContext& ctx);
    virtual void vectorProp(TVec3d& value, int index, bool get, TScriptContext& ctx);
    // A new object for object property number index; null by default.
    virtual TScriptObject* objectProp(int index, TScriptContext& ctx);
    // The linked program object; null when unlinked and for value classes.
    virtual const void* getLinked() const;
    // The message a link-required method raises when unlinked; null for value classes.
    virtual const char* getLinkNeededMsg() const;
    virtual ~TScriptObject() = default;
    // A new object of the same class with the same content or link.
    virtual TScriptObject* clone() const = 0;
    virtual const char* getMetaName() const = 0;
};
