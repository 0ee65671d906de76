rtl/cxl_top.v
rtl/cxl_slice.v
rtl/cxl_ctl.sv
