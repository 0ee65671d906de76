// Type parameter defaults given by earlier type parameters and by a specialisation of another class.
module ze_tparam_chain;
  class pair_c #(type A = int, type B = A);
    A first;
    B second;
  endclass
  class seq_c #(type REQ = int, type RSP = REQ, type PAIR = pair_c #(REQ, RSP));
    PAIR last;
    REQ reqs [$];
    function RSP answer(REQ r); return RSP'(r); endfunction
  endclass
  seq_c s0 = new;
  seq_c #(byte) s1 = new;
  seq_c #(byte, shortint) s2 = new;
  seq_c #(.RSP(longint)) s3 = new;
  initial begin
    s2.last = new;
    s2.last.second = s2.answer(8'd3);
  end
endmodule
