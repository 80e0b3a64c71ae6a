# The program's version: the project's version and, in a git checkout, the revision. The revision
# is read again at every build, so a new commit shows without configuring anew; the generated
# source changes only when the text does.
set(SIDESLIP_VERSION_SOURCE ${CMAKE_BINARY_DIR}/generated/Version.cpp)
add_custom_target(sideslip_version
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DOUTPUT=${SIDESLIP_VERSION_SOURCE}
          -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/WriteVersion.cmake
  BYPRODUCTS ${SIDESLIP_VERSION_SOURCE}
  VERBATIM)
