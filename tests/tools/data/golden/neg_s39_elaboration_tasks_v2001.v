// hdlx2: -m v2001
// The elaboration tasks belong to SystemVerilog: among Verilog 2001 module items each is
// warned about and kept.
module neg_s39_elaboration_tasks_v2001;
  $fatal(1, "stop");
  $error("error");
  $info("info");
  $warning("warning");
endmodule
