# Read-only files the program loads at run time from the "resources" folder
# beside its executable (the shader sources and the window icon). The build tree gets a copy in
# <build>/resources, where the tests read them and where a program built into
# <build> finds them; the installation puts them beside the installed program.
set(VORNIK_RESOURCE_FILES conLine_verMethod.vsl conLine_geoMethod.vsl conLine_geoMethod.gsl Vornik.ico)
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
# The GUI images (drawn by scripts/make_gui_images.py) reach the user's "gui"
# folder through its seed archive: a ZIP of the template folders, made again
# only when a picture changes, so that an unchanged build does not count as a
# new seed and overwrite the user's own pictures at the next start.
file(GLOB_RECURSE VORNIK_GUI_FILES CONFIGURE_DEPENDS RELATIVE "${PROJECT_SOURCE_DIR}/resources/gui"
  "${PROJECT_SOURCE_DIR}/resources/gui/*")
list(TRANSFORM VORNIK_GUI_FILES PREPEND "${PROJECT_SOURCE_DIR}/resources/gui/" OUTPUT_VARIABLE gui_sources)
set(VORNIK_GUI_SEED "${PROJECT_BINARY_DIR}/seeds/gui.sf" CACHE INTERNAL "seed archive of the gui user folder")
add_custom_command(OUTPUT "${VORNIK_GUI_SEED}"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${PROJECT_BINARY_DIR}/seeds"
  COMMAND "${CMAKE_COMMAND}" -E tar cf "${VORNIK_GUI_SEED}" --format=zip -- ${VORNIK_GUI_FILES}
  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}/resources/gui"
  DEPENDS ${gui_sources}
  COMMENT "Packing the GUI images into the gui seed archive")
# The program built into the build tree finds it beside itself, as the
# installed one does.
get_target_property(program_dir vornik BINARY_DIR)
add_custom_command(OUTPUT "${program_dir}/seeds/gui.sf"
  COMMAND "${CMAKE_COMMAND}" -E make_directory "${program_dir}/seeds"
  COMMAND "${CMAKE_COMMAND}" -E copy "${VORNIK_GUI_SEED}" "${program_dir}/seeds/gui.sf"
  DEPENDS "${VORNIK_GUI_SEED}")
add_custom_target(vornik_gui_seed DEPENDS "${program_dir}/seeds/gui.sf")
add_dependencies(vornik vornik_gui_seed)
install(FILES "${VORNIK_GUI_SEED}" DESTINATION "${CMAKE_INSTALL_BINDIR}/seeds")
