# program target, its folder, the file name it is started by
crumb_program(loafdesk recipes loafdesk.sec)
crumb_program(ovenhall menu ovenhall)
crumb_program(setbench setup setbench.sec)
# A subsystem folder built as its library before any of its programs is.
crumb_subsystem(docs)
