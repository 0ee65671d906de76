// The marker macro is predefined in AMS mode only; its use reads "+1" or "1+1".
module ams_probe;
    localparam integer P = `__VAMS_ENABLE__+1;
endmodule
