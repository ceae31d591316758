# The programs each tier of tests runs (the ctest label of the same name),
# as one target per tier, trelvino_tier_<label>, which builds just those and
# what they need: `tools/test.sh -L unit` builds trelvino_tier_unit, not the
# whole tree. A program built under tests/ or tools/probe that is in no tier
# stops the configure, so that no tier runs a test program left stale.
# Targets this configuration does not build (the window tests without the
# window program, say) are left out.
set(trelvino_tier_unit
  trelvino_numbers_tests trelvino_calc_tests trelvino_print_layout_tests
  trelvino_settings_tests ini_save_loop place_tool
  trelvino_print_pdf_tests trelvino_print_pdf_file_tests trelvino_printer_module_tests
  trelvino_test_absent trelvino_printer_unbound trelvino_printer_needs_absent
  trelvino-probe fuzz_number_reading fuzz_number_formatting fuzz_ini_document
  fuzz_probe_commands
  # the manual pages and the changelog as the package installs them
  trelvino_data)
set(trelvino_tier_style)
set(trelvino_tier_window trelvino_platform_tests trelvino_language_probe trelvino_app_tests
  trelvino_dialogs_tests trelvino_print_exit_tests trelvino_printer trelvino_pseudo_tests
  trelvino_pseudo_catalogue)
set(trelvino_tier_e2e trelvino trelvino_printer print_demo print_check
  trelvino_printer_needs_absent)
set(trelvino_tier_session trelvino_long_session)
# The instruction counts of the recomputes and the start (bench/).
set(trelvino_tier_perf trelvino recompute_counts)
# The package's test builds the package in a build folder of its own.
set(trelvino_tier_package)

set(tiered)
foreach(tier unit style window e2e session package perf)
  add_custom_target(trelvino_tier_${tier})
  foreach(target IN LISTS trelvino_tier_${tier})
    if(TARGET ${target})
      add_dependencies(trelvino_tier_${tier} ${target})
    endif()
  endforeach()
  list(APPEND tiered ${trelvino_tier_${tier}})
endforeach()

# Every program, module and shared library of the tests and the probe.
function(trelvino_built_targets folder out)
  get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    trelvino_built_targets(${subfolder} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()
trelvino_built_targets(${PROJECT_SOURCE_DIR}/tests test_targets)
trelvino_built_targets(${PROJECT_SOURCE_DIR}/tests/fuzz fuzz_targets)
trelvino_built_targets(${PROJECT_SOURCE_DIR}/tools/probe probe_targets)
foreach(target IN LISTS test_targets fuzz_targets probe_targets)
  get_target_property(type ${target} TYPE)
  if(type MATCHES "^(EXECUTABLE|MODULE_LIBRARY|SHARED_LIBRARY)$" AND NOT target IN_LIST tiered)
    message(FATAL_ERROR "${target} is in no tier of tests/tiers.cmake: add it to the tier "
      "whose tests run it")
  endif()
endforeach()
