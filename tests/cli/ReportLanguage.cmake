# The report in another language: the sheets' titles come out translated and the dates in
# that language's form; a language number the program does not know is refused.
foreach(case "2;Lighting Project;Project Presentation;[0-9][0-9]/[0-9][0-9]/20[0-9][0-9]"
             "5;Beleuchtungsprojekt;Projektübersicht;[0-9][0-9]\\.[0-9][0-9]\\.[0-9][0-9] ")
  list(GET case 0 number)
  list(GET case 1 cover)
  list(GET case 2 presentation)
  list(GET case 3 date)
  set(out ${WORK}/cli_report_language_${number}.pdf)
  file(REMOVE ${out})
  execute_process(COMMAND ${CLI} report ${SAMPLE} -o ${out} --sheets 0,1 --calc --language ${number}
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR err MATCHES "warning")
    message(FATAL_ERROR "--language ${number} failed (${rc}):\n${err}")
  endif()
  execute_process(COMMAND pdftotext -f 1 -l 1 ${out} - OUTPUT_VARIABLE page1)
  execute_process(COMMAND pdftotext -f 2 -l 2 ${out} - OUTPUT_VARIABLE page2)
  string(FIND "${page1}" "${cover}" at1)
  string(FIND "${page2}" "${presentation}" at2)
  if(at1 LESS 0 OR at2 LESS 0 OR NOT page1 MATCHES "${date}" OR page1 MATCHES "Projecto de Iluminação")
    message(FATAL_ERROR "--language ${number}: expected \"${cover}\", \"${presentation}\" and a date like ${date}:\n"
                        "${page1}\n----\n${page2}")
  endif()
endforeach()

foreach(bad 6 -2 en 2x "")
  execute_process(COMMAND ${CLI} report ${SAMPLE} -o ${WORK}/cli_report_language_bad.pdf --language "${bad}"
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR NOT err MATCHES "--language takes a language number")
    message(FATAL_ERROR "--language \"${bad}\" not refused (${rc}):\n${err}")
  endif()
endforeach()
