# The chk44 checker library, its checker package, an RTL design with a bind file and a bench, in
# compile order (paths relative to this folder; the folder goes on the include path).
chk44_lib.sv
chk44_checkers_pkg.sv
rtl44_design.sv
chk44_bind.sv
tb_chk44_top.sv
