// A configuration with default, cell and instance rules.
module leaf (input a, output y);
  assign y = a;
endmodule
module chip (input a, output y);
  leaf l1 (.a(a), .y(y));
endmodule
config cfg;
  design work.chip;
  default liblist work;
  cell leaf use work.leaf;
  instance chip.l1 liblist work;
endconfig
