# Content tests: the help text's entries and examples (GoogleTest), and every
# demo and library script run through quandril-run with default answers.
quandril_add_tests(quandril-content-tests tests/content/*Test.cpp quandril_core GTest::gtest_main)
target_compile_definitions(quandril-content-tests PRIVATE QUANDRIL_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

if(QUANDRIL_APP)
    add_executable(quandril-picture-check tests/content/PictureCheck.cpp)
    target_link_libraries(quandril-picture-check PRIVATE Qt6::Gui)

    # content.NAME runs SCRIPT; DEMO names a "(Pnn)" script of the collection.
    function(quandril_add_content_run name script demo)
        add_test(NAME content.${name}
            COMMAND ${CMAKE_COMMAND} -DRUNNER=$<TARGET_FILE:quandril-run>
                    -DCHECKER=$<TARGET_FILE:quandril-picture-check>
                    -DSCRIPT=${script} -DDEMO=${demo}
                    -DPICTURE=${CMAKE_BINARY_DIR}/content/${name}.png
                    -P ${CMAKE_SOURCE_DIR}/tests/content/RunContent.cmake
            WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/content)
        set_tests_properties(content.${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 60)
    endfunction()
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/content)

    # The driver itself: each fixture must fail for its own reason.
    foreach(case "error:error: 3: SGG" "blank:blank picture" "abort:Abbruch: Fehler 1"
                 "noend:no line .end." "loop:stopped: step limit")
        string(REPLACE ":" ";" case "${case}")
        list(GET case 0 name)
        list(SUBLIST case 1 -1 reason)
        string(REPLACE ";" ":" reason "${reason}")
        quandril_add_content_run(driver.${name} ${CMAKE_SOURCE_DIR}/tests/content/fixtures/${name}.txt "")
        set_tests_properties(content.driver.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${reason}")
    endforeach()

    file(GLOB library_scripts CONFIGURE_DEPENDS resources/library/*.txt)
    foreach(script ${library_scripts})
        get_filename_component(name ${script} NAME_WE)
        quandril_add_content_run(library.${name} ${script} "")
    endforeach()

    file(GLOB demo_scripts CONFIGURE_DEPENDS resources/demos/demo*.txt)
    foreach(script ${demo_scripts})
        get_filename_component(name ${script} NAME_WE)
        quandril_add_content_run(${name} ${script} "")
    endforeach()
    set(special ${CMAKE_SOURCE_DIR}/resources/demos/special-characters.txt)
    if(EXISTS ${special})
        quandril_add_content_run(demo.special-characters ${special} "")
    endif()

    set(collection ${CMAKE_SOURCE_DIR}/resources/demos/collection.txt)
    if(EXISTS ${collection})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${collection})
        file(STRINGS ${collection} marks ENCODING UTF-8 REGEX "\\(P[0-9][0-9]\\)")
        foreach(mark ${marks})
            string(REGEX MATCH "P[0-9][0-9]" demo "${mark}")
            quandril_add_content_run(demo.${demo} ${collection} ${demo})
        endforeach()
    endif()
endif()
