# Run by cpack once the package is made, before it is copied to its folder: the members of its ar
# archive get the same mode whatever the umask.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND ${CPACK_PROGRAM_PYTHON} ${CPACK_PROGRAM_MEMBER_MODES_SCRIPT} ${package}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
