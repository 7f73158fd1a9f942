# Third-party libraries, all from Debian packages (see scripts/install-deps.sh).
find_package(Threads REQUIRED)
find_package(wxWidgets 3.2 REQUIRED COMPONENTS gl net core base)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
# Looking at the X display's queue of input while a long frame is drawn.
find_package(X11 REQUIRED)
find_package(GLEW REQUIRED)
find_package(Freetype REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig REQUIRED)
# Lua built as C++ (liblua5.4-dev ships both builds): a script error unwinds
# the program's frames it crosses, so their destructors run.
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.4-c++)
# Writing the generated snap info shadow archive.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)

# wxWidgets' find module only gives variables; wrap them in one target.
add_library(vornik_wx INTERFACE)
target_include_directories(vornik_wx SYSTEM INTERFACE ${wxWidgets_INCLUDE_DIRS})
target_compile_definitions(vornik_wx INTERFACE ${wxWidgets_DEFINITIONS})
target_compile_options(vornik_wx INTERFACE ${wxWidgets_CXX_FLAGS})
target_link_libraries(vornik_wx INTERFACE ${wxWidgets_LIBRARIES})
