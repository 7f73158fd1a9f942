#pragma once
// Shader sources are plain text files in the program's resources folder.
class TGLShader;
class TLogContext;

// Reads the file of the resources folder and hands its lines to the shader as
// its source: every line trimmed, blank lines dropped, other than ASCII
// characters replaced by '_'. False (logged) without a shader, when the file
// cannot be read or holds no text.
bool loadShaderFile(TGLShader& shader, const char* fileName, TLogContext* log);
