// Valid forms, one group of lines each, analysed by every edition from 2017 on.

module c33_config_top; c33_config_sub u1(); c33_config_sub u2(); endmodule
module c33_config_sub; endmodule
config c33_config_cfg; design work.c33_config_top; default liblist work; instance c33_config_top.u1 use work.c33_config_sub; cell c33_config_sub liblist work; endconfig

module c33_config_params_top; c33_config_params_sub u1(); endmodule
module c33_config_params_sub #(parameter P = 1); endmodule
config c33_config_params_cfg; localparam X = 3; design work.c33_config_params_top; instance c33_config_params_top.u1 use #(.P(X)); endconfig
