#pragma once
// Registers the path and spring content handlers with the documents, which
// give each generated sub-file the handler of its content kind.
void registerFlexContentHandlers();
