# The time of the newest release in the changelog, in seconds since 1970 (VT_RELEASE_EPOCH): the
# time of every file in the help book and the Debian package, so that every build of a release
# gives the same bytes, whenever it is built. A change of the changelog configures again.
set(VT_CHANGELOG ${CMAKE_SOURCE_DIR}/doc/changelog)
find_program(DPKG_PARSECHANGELOG dpkg-parsechangelog)
if(NOT DPKG_PARSECHANGELOG)
  message(FATAL_ERROR "dpkg-parsechangelog reads the release time (run tools/install-dependencies.sh)")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VT_CHANGELOG})
execute_process(COMMAND ${DPKG_PARSECHANGELOG} --file ${VT_CHANGELOG} --show-field Timestamp
                OUTPUT_VARIABLE VT_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT VT_RELEASE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "The newest release in ${VT_CHANGELOG} has no date that can be read")
endif()
