# Runs the glyph generator into NEU and compares the result byte for byte with the
# committed DATEN: the data must be what the generator writes from today's Qt and fonts.
execute_process(COMMAND ${GENERATOR} ${NEU} RESULT_VARIABLE ergebnis)
if(NOT ergebnis EQUAL 0)
    message(FATAL_ERROR "kivora2-glyphen failed: ${ergebnis}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${DATEN} ${NEU} RESULT_VARIABLE verschieden)
if(verschieden)
    message(FATAL_ERROR "${DATEN} differs from what kivora2-glyphen writes now (${NEU}); "
                        "if Qt or the fonts changed on purpose, run: cmake --build BUILD --target glyphen-daten")
endif()
