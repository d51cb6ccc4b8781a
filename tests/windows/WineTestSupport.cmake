# SPDX-License-Identifier: GPL-3.0-or-later
# What the test support library of a Windows build needs to run under Wine: the test game built first, and
# the test data, the resources and the test game named where Wine shows the Linux root, drive Z:.
function(tarvo_wine_test_support target source_dir)
    add_dependencies(${target} fake_game)
    target_include_directories(${target} PUBLIC ${source_dir}/tests)
    target_link_libraries(${target} PUBLIC gmock)
    target_compile_definitions(${target} PUBLIC TARVO_TEST_DATA="Z:${source_dir}/tests/data"
        TARVO_RESOURCES="Z:${source_dir}/resources" TARVO_FAKE_GAME="Z:$<TARGET_FILE:fake_game>")
endfunction()
