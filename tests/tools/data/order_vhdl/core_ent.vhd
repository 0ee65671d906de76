use work.pkg_b.all;

entity core is
  port (a : in integer; y : out integer);
end entity;
