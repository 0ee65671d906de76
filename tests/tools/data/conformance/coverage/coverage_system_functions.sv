// The coverage system functions over a covergroup type and a module instance name, and the
// database control functions, with the control constants defined where no include gives them.
`ifndef SV_COV_START
`define SV_COV_START 0
`define SV_COV_STOP 1
`define SV_COV_RESET 2
`define SV_COV_CHECK 3
`define SV_COV_MODULE 10
`define SV_COV_HIER 11
`define SV_COV_TOGGLE 23
`endif
module cv_sys_functions (input logic clk, input logic [1:0] s);
  covergroup cg_sf @(posedge clk);
    coverpoint s;
  endgroup
  cg_sf cov = new;
  int st;
  real r;
  initial begin
    $set_coverage_db_name("run1.db");
    $load_coverage_db("base.db");
    r = $get_coverage();
    st = $coverage_control(`SV_COV_START, `SV_COV_TOGGLE, `SV_COV_MODULE, "cv_sys_functions");
    st = $coverage_get_max(`SV_COV_TOGGLE, `SV_COV_HIER, "cv_sys_functions");
    st = $coverage_get(`SV_COV_TOGGLE, `SV_COV_HIER, "cv_sys_functions");
    st = $coverage_merge(`SV_COV_TOGGLE, "merged");
    st = $coverage_save(`SV_COV_TOGGLE, "saved");
  end
endmodule
