ut_unit_decls.sv
ut_lane.sv
ut_bank.sv
ut_chip_a.sv
ut_chip_b.sv
ut_spares.sv
ut_self.sv
ut_tb_b.sv
