// Cross bins given by a function that builds a queue of the cross's value tuples.
module ze_cross_setfn;
  bit [1:0] a, b;
  covergroup cg;
    pa: coverpoint a;
    pb: coverpoint b;
    ab: cross pa, pb {
      function CrossQueueType diag();
        for (int i = 0; i < 4; i++) diag.push_back('{i, i});
      endfunction
      bins on_diag = diag();
      bins corner = '{'{0, 3}, '{3, 0}};
    }
  endgroup
  cg g = new;
  initial g.sample();
endmodule
