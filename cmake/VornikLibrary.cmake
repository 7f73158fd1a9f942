# Headers are included as "folder/file.h" relative to src/.

# The .cpp files of the calling folder.
function(vornik_folder_sources out)
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vornik_add_library(name DEPS lib...): a static library from every .cpp in the
# calling folder, linking exactly the libraries it uses.
function(vornik_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  vornik_folder_sources(sources)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vornik_add_to_library(name): adds the calling folder's .cpp files to a
# library made by another folder, for folders that share one library because
# they call each other.
function(vornik_add_to_library name)
  vornik_folder_sources(sources)
  target_sources(${name} PRIVATE ${sources})
endfunction()
