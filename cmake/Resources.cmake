# Read-only files the program loads at run time from the "resources" folder
# beside its executable (the shader sources). The build tree gets a copy in
# <build>/resources, where the tests read them and where a program built into
# <build> finds them; the installation puts them beside the installed program.
set(VORNIK_RESOURCE_FILES conLine_verMethod.vsl conLine_geoMethod.vsl conLine_geoMethod.gsl)
set(VORNIK_RESOURCES_BUILD_DIR "${PROJECT_BINARY_DIR}/resources" CACHE INTERNAL "resources folder of the build tree")
foreach(file IN LISTS VORNIK_RESOURCE_FILES)
  configure_file("${PROJECT_SOURCE_DIR}/resources/${file}" "${VORNIK_RESOURCES_BUILD_DIR}/${file}" COPYONLY)
endforeach()
include(GNUInstallDirs)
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
