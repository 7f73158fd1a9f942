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

# Files in one batch of vornik_core's unity build: with batches that keep to
# one folder, nine files a batch give about as many batches as eight did
# across folders.
set(VORNIK_UNITY_BATCH_SIZE 9)

# vornik_add_to_library(name): adds the calling folder's .cpp files to a
# library made by another folder, for folders that share one library because
# they call each other. The library's unity batches keep to one folder each:
# the folders' vocabularies are unscoped enumerations, and two of them share
# names, so a batch across a folder boundary would not compile.
function(vornik_add_to_library name)
  vornik_folder_sources(sources)
  target_sources(${name} PRIVATE ${sources})
  # Named by the whole folder below src/: a room of the shell may share its
  # last name with a folder of another layer.
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}/src" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(REPLACE "/" "_" folder "${folder}")
  set(index 0)
  foreach(source IN LISTS sources)
    math(EXPR batch "${index} / ${VORNIK_UNITY_BATCH_SIZE}")
    set_source_files_properties(${source} TARGET_DIRECTORY ${name} PROPERTIES UNITY_GROUP "${folder}_${batch}")
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
