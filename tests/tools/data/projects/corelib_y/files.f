rtl/cl2_parity.v
rtl/cl2_top.sv
