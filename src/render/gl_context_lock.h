#pragma once
// The GL context guard: one counter, GUI thread only, of the scopes that own
// the current GL context. Code that creates or deletes GL objects outside a
// paint (closing files, dropping meshes, switching the frame method) brackets
// the work with glContextAcquire and glContextRelease; the canvas raises the
// counter itself around its paint, context creation and destruction, so that a
// guard taken inside them does nothing.

// When no scope holds the context and the environment manages to make the
// canvas's context current, raises the counter and answers true (the token);
// otherwise does nothing and answers false.
bool glContextAcquire();
// Lowers the counter when the token of the matching acquire is true.
void glContextRelease(bool token);

// The canvas's own bracket: raise and lower the counter directly, the context
// being current already.
void glContextEnter();
void glContextLeave();
// How many scopes hold the context now.
int glContextCount();

// Whether a display list is being compiled on the current context: GL calls
// then go into the list and run again at every call of it, instead of once,
// now. Context current.
bool glCompilingList();
