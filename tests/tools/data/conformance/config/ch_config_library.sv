library lib1 "*.v";
config config_library_c1;
  design lib1.config_library_top lib1.top2;
  default liblist lib1 work;
  cell sub liblist work;
  instance config_library_top.u1.u2 use lib1.sub;
endconfig
module config_library_top; endmodule
