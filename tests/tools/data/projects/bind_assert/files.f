ba_arb.sv
ba_credit.sv
ba_top.sv
chk/ba_props_pkg.sv
chk/ba_arb_sva.sv
chk/ba_credit_chk.sv
chk/ba_top_sva.sv
chk/ba_binds.sv
