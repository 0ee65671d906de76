library ieee;
use ieee.std_logic_1164.all;
use work.crc_sel_pkg.all;

-- A CRC unit whose register width and taps are those of the polynomial chosen by SEL; the
-- output word is padded with zeros above the register.
entity crc_top is
  generic (SEL : natural := 0);
  port (
    clk, rst, en, d : in std_logic;
    crc_o : out std_logic_vector(31 downto 0);
    lsb_tap : out std_logic
  );
end entity;

architecture rtl of crc_top is
  component crc_lfsr
    generic (W : integer := 8; POLY : std_logic_vector);
    port (clk, rst, en, d : in std_logic; crc : out std_logic_vector(W - 1 downto 0));
  end component;
  constant POLY : std_logic_vector := poly_of(SEL);
  constant W : positive := POLY'high - POLY'low + 1;
begin
  u_crc : crc_lfsr
    generic map (W => W, POLY => POLY)
    port map (clk => clk, rst => rst, en => en, d => d, crc => crc_o(POLY'high downto 0));
  pad_g : if POLY'high < 31 generate
    crc_o(31 downto POLY'high + 1) <= (others => '0');
  end generate;
  lsb_tap <= POLY(POLY'low);
end architecture;
