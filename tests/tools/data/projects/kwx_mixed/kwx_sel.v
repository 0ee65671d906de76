module kwx_sel (int, byte, sel, y);
    input [3:0] int, byte;
    input sel;
    output [3:0] y;
    wire do;
    function [3:0] final;
        input [3:0] interface;
        final = ~interface;
    endfunction
    assign do = sel;
    assign y = do ? final(int) : byte;
endmodule
