# golden.derive when the build found no Python 3: the independent derivation of the straight-thread
# pass lines cannot run, so the test fails and says why instead of vanishing from the list.
message(FATAL_ERROR "no Python 3 interpreter was found to run derive/straight_passes.py (install python3)")
