# Read-only files the program loads at run time from the "resources" folder
# beside its executable (the shader sources and the window icon). The build tree gets a copy in
# <build>/resources, where the tests read them and where a program built into
# <build> finds them; the installation puts them beside the installed program.
set(VORNIK_RESOURCE_FILES conLine_verMethod.vsl conLine_geoMethod.vsl conLine_geoMethod.gsl frameCopy.vsl
    frameCopy.fsl frameResolve.fsl Vornik.ico)
set(VORNIK_RESOURCES_BUILD_DIR "${PROJECT_BINARY_DIR}/resources" CACHE INTERNAL "resources folder of the build tree")
foreach(file IN LISTS VORNIK_RESOURCE_FILES)
  configure_file("${PROJECT_SOURCE_DIR}/resources/${file}" "${VORNIK_RESOURCES_BUILD_DIR}/${file}" COPYONLY)
endforeach()
include(GNUInstallDirs)
# The program, with its read-only files beside it.
install(TARGETS vornik RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
list(TRANSFORM VORNIK_RESOURCE_FILES PREPEND "${PROJECT_SOURCE_DIR}/resources/" OUTPUT_VARIABLE sources)
install(FILES ${sources} DESTINATION "${CMAKE_INSTALL_BINDIR}/resources")
# The environment configuration lies beside the program under its name; it
# keeps the user's settings, logs and folders in the home folder.
set(VORNIK_ENV_CONFIG "${PROJECT_SOURCE_DIR}/resources/vornik.cfg")
install(FILES "${VORNIK_ENV_CONFIG}" DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The program built into the build tree finds them beside itself too, as the
# installed one does.
add_custom_target(vornik_resources
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${VORNIK_RESOURCES_BUILD_DIR}" "$<TARGET_FILE_DIR:vornik>/resources"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${VORNIK_ENV_CONFIG}" "$<TARGET_FILE_DIR:vornik>/vornik.cfg")
add_dependencies(vornik vornik_resources)
# The user folders that start from the installation's seed archives: each is
# a ZIP of its template folder under resources, made again only when a file
# changes, so that an unchanged build does not count as a new seed and
# overwrite the user's own files at the next start. The program built into
# the build tree finds the seeds beside itself, as the installed one does.
get_target_property(program_dir vornik BINARY_DIR)
function(vornik_seed_archive folder what)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/resources/${folder}"
    "${PROJECT_SOURCE_DIR}/resources/${folder}/*")
  # The overwrite exclusions hold only for the entries after them, so they
  # come first.
  list(FIND files syncOverwriteExcludes.txt excludes)
  if(excludes GREATER 0)
    list(REMOVE_AT files ${excludes})
    list(PREPEND files syncOverwriteExcludes.txt)
  endif()
  list(TRANSFORM files PREPEND "${PROJECT_SOURCE_DIR}/resources/${folder}/" OUTPUT_VARIABLE sources)
  set(seed "${PROJECT_BINARY_DIR}/seeds/${folder}.sf")
  add_custom_command(OUTPUT "${seed}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/seeds"
    COMMAND "${CMAKE_COMMAND}" -E tar cf "${seed}" --format=zip -- ${files}
    WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/resources/${folder}"
    DEPENDS ${sources}
    COMMENT "Packing ${what} into the ${folder} seed archive")
  add_custom_command(OUTPUT "${program_dir}/seeds/${folder}.sf"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${program_dir}/seeds"
    COMMAND "${CMAKE_COMMAND}" -E copy "${seed}" "${program_dir}/seeds/${folder}.sf"
    DEPENDS "${seed}")
  add_custom_target(vornik_${folder}_seed DEPENDS "${program_dir}/seeds/${folder}.sf")
  add_dependencies(vornik vornik_${folder}_seed)
  install(FILES "${seed}" DESTINATION "${CMAKE_INSTALL_BINDIR}/seeds")
endfunction()
# The GUI images are drawn by scripts/make_gui_images.py.
vornik_seed_archive(gui "the GUI images")
set(VORNIK_GUI_SEED "${PROJECT_BINARY_DIR}/seeds/gui.sf" CACHE INTERNAL "seed archive of the gui user folder")
# The part bin's groups: the system root and the "library" bin.
vornik_seed_archive(partBin "the part bin groups")
# The colour bin's groups: the system root and the "colors" bin, whose
# groups are filters over the colour properties.
vornik_seed_archive(colorBin "the colour bin groups")
# The flexible part templates: a flexible hose, a ribbed tube and a cable,
# whose donor parts are all in the official library, and a coil spring. A
# template the user changed stays as it is when a newer installation brings
# its own.
vornik_seed_archive(templates "the flexible part templates")
# The scripts: a set "vornik" of global macros (lining the selection up on
# the grid, counting parts by colour), a module they share and the templates
# the header dialog offers for a new model script.
vornik_seed_archive(scripts "the scripts")
# The example models, made of official parts; the scripted ones have their
# model script beside them.
vornik_seed_archive(examples "the example models")
# The glTF template sets: the "default" set's material, light and camera
# templates and its colour overrides file, which holds only how to write one.
vornik_seed_archive(glTF "the glTF template sets")
# The POV-Ray configurations: the "default" one's global settings, material
# macros, seams, floor, sky and camera corrections.
vornik_seed_archive(povray "the POV-Ray configurations")
