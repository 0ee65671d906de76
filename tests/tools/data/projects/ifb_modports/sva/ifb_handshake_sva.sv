// A request stays up, with its data, until it is granted.
module ifb_handshake_sva (
    input logic       clk,
    input logic       req,
    input logic       gnt,
    input logic [7:0] data
);
    property p_hold;
        @(posedge clk) req && !gnt |=> req && $stable(data);
    endproperty
    a_hold: assert property (p_hold) else $error("request dropped before its grant");
    c_grant: cover property (@(posedge clk) req ##1 gnt);
endmodule
