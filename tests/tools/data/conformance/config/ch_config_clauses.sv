module config_clauses_top; config_clauses_sub u1(); config_clauses_sub u2(); endmodule
module config_clauses_sub; endmodule
config config_clauses_cfg;
  design work.config_clauses_top;
  default liblist work;
  instance config_clauses_top.u1 use work.config_clauses_sub;
  instance config_clauses_top.u2 liblist work;
  cell config_clauses_sub use work.config_clauses_sub:config;
endconfig
config config_clauses_cfg2; localparam P = 2; design config_clauses_top; instance config_clauses_top.u1 use #(.X(P)); endconfig
