# Runs "lumivar-cli info FILE.gldf --json" on the real three-variant container and checks
# the figures of each variant, then that a file which is no zip is refused with the
# reason and a failing exit code.
#   cmake -DCLI=... -DGLDF=... -DWORK=... -P GldfInfo.cmake
execute_process(COMMAND "${CLI}" info "${GLDF}" --json RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "info failed (${rc}): ${err}")
endif()
string(JSON manufacturer GET "${out}" Manufacturer)
string(JSON product GET "${out}" Product)
string(JSON variants LENGTH "${out}" Variants)
if(NOT manufacturer STREQUAL "SLV" OR NOT product STREQUAL "NEW TRIA 2" OR NOT variants EQUAL 3)
  message(FATAL_ERROR "wrong product: ${out}")
endif()
# Name, photometries, flux, power, Ra, CCT per variant, as product.xml states them
# (the second variant's emergency-only emitter does not count, its photometry does).
set(expected
  "comb Em / no Em / -|ldc/narrow.ldt,ldc/wide.ldt|9400|99|80|3000"
  "no Em / only Em / sens|ldc/middle.ldt,ldc/wide.ldt|7800|81|80|5000"
  "no Em / no Em / sens|ldc/middle.ldt,ldc/wide.ldt|15600|162|80|5000")
set(i 0)
foreach(row IN LISTS expected)
  string(JSON name GET "${out}" Variants ${i} Name)
  string(JSON count LENGTH "${out}" Variants ${i} Photometries)
  set(photometries "")
  math(EXPR last "${count} - 1")
  foreach(j RANGE ${last})
    string(JSON member GET "${out}" Variants ${i} Photometries ${j})
    list(APPEND photometries "${member}")
  endforeach()
  string(JSON flux GET "${out}" Variants ${i} Flux)
  string(JSON power GET "${out}" Variants ${i} Power)
  string(JSON ra GET "${out}" Variants ${i} Ra)
  string(JSON cct GET "${out}" Variants ${i} CCT)
  list(JOIN photometries "," photometries)
  set(got "${name}|${photometries}|${flux}|${power}|${ra}|${cct}")
  if(NOT got STREQUAL row)
    message(FATAL_ERROR "variant ${i}: got\n  ${got}\nexpected\n  ${row}")
  endif()
  math(EXPR i "${i} + 1")
endforeach()

file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/not-a-zip.gldf" "this is no zip archive\n")
execute_process(COMMAND "${CLI}" info "${WORK}/not-a-zip.gldf" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "contentor GLDF!.*not-a-zip.gldf: não é um arquivo zip legível")
  message(FATAL_ERROR "a broken container was not refused (${rc}): ${err}")
endif()
