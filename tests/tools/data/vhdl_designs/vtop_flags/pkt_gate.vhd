library ieee;
use ieee.std_logic_1164.all;

-- A packet gate: the byte lanes of a word pass when enabled; with PARITY a Verilog parity unit
-- over the word is added, its width the word's. The lane count is the word width in bytes,
-- rounded up by a function.
entity pkt_gate is
  generic (WIDTH : positive := 16; PARITY : boolean := false);
  port (
    clk   : in  std_logic;
    en    : in  std_logic;
    din   : in  std_logic_vector(WIDTH - 1 downto 0);
    dout  : out std_logic_vector(WIDTH - 1 downto 0);
    par   : out std_logic
  );
end entity;

architecture rtl of pkt_gate is
  function bytes_of(w : positive) return positive is
  begin
    return (w + 7) / 8;
  end function;
  constant LANES : positive := bytes_of(WIDTH);
  component par_unit
    generic (W : integer := 8; ODD : integer := 0);
    port (d : in std_logic_vector(W - 1 downto 0); p : out std_logic);
  end component;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if en = '1' then
        dout <= din;
      end if;
    end if;
  end process;
  par_g : if PARITY generate
    u_par : par_unit generic map (W => WIDTH, ODD => LANES mod 2) port map (d => din, p => par);
  end generate;
  nopar_g : if not PARITY generate
    par <= '0';
  end generate;
end architecture;
