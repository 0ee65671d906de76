// Forward typedefs of an enum, a struct, a union, a class and an interface class, each used before its full declaration.
module ze_fwd_kinds;
  typedef enum mode_e;
  typedef struct pair_s;
  typedef union word_u;
  typedef class worker_c;
  typedef interface class job_if;
  class queue_c;
    worker_c w;
    job_if jobs [$];
  endclass
  typedef enum bit [1:0] { M_A, M_B } mode_e;
  typedef struct packed { bit [3:0] a, b; } pair_s;
  typedef union packed { bit [7:0] whole; pair_s parts; } word_u;
  interface class job_if;
    pure virtual function void run();
  endclass
  class worker_c implements job_if;
    mode_e mode = M_B;
    word_u w;
    virtual function void run(); w.parts.a = 4'h1; endfunction
  endclass
  queue_c q = new;
  initial begin
    q.w = new;
    q.jobs.push_back(q.w);
    q.jobs[0].run();
  end
endmodule
