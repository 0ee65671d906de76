class constraint_forms_pkt;
  rand bit [7:0] len, data[]; rand bit [1:0] kind; randc bit [3:0] tag;
  rand int unsigned wt; rand bit en; rand bit [1:0] kind2;
  constraint c_len { len inside {[1:16]}; data.size() == len; }
  constraint c_data { foreach (data[i]) { data[i] != 0; if (i > 0) data[i] >= data[i-1]; } }
  constraint c_kind { kind dist { 0 := 1, [1:2] :/ 2, 3 := 0 }; }
  constraint c_impl { en -> wt < 10; (kind == 2) -> { wt > 1; } }
  constraint c_order { solve kind before wt; }
  constraint c_soft { soft wt == 5; }
  constraint c_uniq { unique { kind, kind2 }; }
  constraint c_sum { data.sum() with (int'(item)) < 1000; }
  constraint c_disable { disable soft wt; }
  constraint c_ext;
  function void pre_randomize(); endfunction
  static constraint c_static { tag != 0; }
endclass
constraint constraint_forms_pkt::c_ext { len > 0; }
module constraint_forms_m;
  constraint_forms_pkt p = new; int x, y;
  initial begin
    assert (p.randomize() with { len == 4; kind != 3; });
    void'(p.randomize(len, kind));
    void'(p.randomize(null));
    void'(std::randomize(x, y) with { x < y; y < 10; });
    p.c_len.constraint_mode(0); void'(p.c_len.constraint_mode());
    p.len.rand_mode(0);
    void'(p.randomize() with (len) { len < 3; });
    x = $urandom_range(10, 1); x = $urandom(3); x = $random;
    p.srandom(5);
  end
endmodule
