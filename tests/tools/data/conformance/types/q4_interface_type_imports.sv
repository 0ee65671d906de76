// Types taken from an interface port in a typedef, from a plain port and from an element of
// an interface-array port, with the typedefs used for variables, casts and ports of
// functions; the interface declares the types from its parameters.
interface q4_iti_ch #(parameter int W = 8) ();
  typedef logic [W-1:0] data_t;
  typedef struct packed { data_t d; logic v; } beat_t;
  beat_t b;
endinterface
module q4_iti_user (q4_iti_ch ch, q4_iti_ch lanes [2]);
  typedef ch.data_t data_t;
  typedef ch.beat_t beat_t;
  typedef lanes[1].data_t lane_t;
  data_t x;
  lane_t y;
  beat_t z;
  function automatic data_t pick(beat_t v);
    return v.d;
  endfunction
  always_comb begin
    z = ch.b;
    x = pick(z);
    y = lane_t'(lanes[0].b.d);
  end
endmodule
module q4_iti_top;
  q4_iti_ch #(4) c0 ();
  q4_iti_ch #(4) ls [2] ();
  q4_iti_user u (.ch(c0), .lanes(ls));
endmodule
