# Compiles the MIME package alone into a scratch database: update-mime-database rejects
# a package it cannot read and reports rules it does not understand.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/mime/packages)
configure_file(${PACKAGE} ${WORK}/mime/packages/lumivar.xml COPYONLY)
execute_process(COMMAND ${TOOL} -V ${WORK}/mime RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR err MATCHES "[Ee]rror|[Ww]arning|[Ii]nvalid|[Uu]nknown")
  message(FATAL_ERROR "update-mime-database failed (${rc}):\n${out}\n${err}")
endif()
if(NOT EXISTS ${WORK}/mime/application/x-lumivar-project.xml)
  message(FATAL_ERROR "the project type is missing from the compiled database")
endif()
