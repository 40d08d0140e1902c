# program target, its folder, the file name it is started by
crumb_program(loafdesk recipes loafdesk.sec)
crumb_program(ovenhall menu ovenhall)
crumb_program(setbench setup setbench.sec)
crumb_program(ovengate docs ovengate)
crumb_program(panfacts docs panfacts.pgm)
crumb_program(crumbtxt docs crumbtxt.pgm)
crumb_program(guidepan docs guidepan.pgm)
crumb_program(bakelist docs bakelist.pgm)
